#include "linux/shared_library.h"

#include "platform/file_system.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace nasdock {

SharedLibrary::SharedLibrary(const QByteArray &soname) : soname_(soname)
{
    // Local: the library's names do not stand in for anyone else's.
    handle_ = dlopen(soname_.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        Fail(dlerror());
}

void *SharedLibrary::Symbol(const char *name)
{
    if (!handle_)
        return nullptr;
    dlerror();
    void *symbol = dlsym(handle_, name);
    if (!symbol)
        Fail(dlerror());
    return symbol;
}

void SharedLibrary::Fail(const char *reason)
{
    if (!error_.isEmpty())
        return; // the first reason is the one that counts
    QString why = QString::fromLocal8Bit(reason ? reason : "unknown reason");
    // dlerror() begins with the library's name, which the text gives already.
    const QString prefix = QString::fromLocal8Bit(soname_) + QStringLiteral(": ");
    if (why.startsWith(prefix))
        why.remove(0, prefix.size());
    //% "The library %1 cannot be loaded: %2."
    error_ = qtTrId("error.library").arg(QString::fromLocal8Bit(soname_), why);
}

void ReportLibraryLoadFailure(const QString &error)
{
    qWarning("%s", qPrintable(error));
    SetMissingLibraryText(error);
}

} // namespace nasdock
