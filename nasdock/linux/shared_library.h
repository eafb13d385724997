#pragma once

#include <QByteArray>
#include <QString>

#include <mutex>

namespace nasdock {

// A system library opened by its SONAME when its first function is needed, instead of being
// linked into the program: a start that never needs it neither maps nor relocates it (the SMB
// client alone pulls in some sixty Samba libraries). The library stays open for the life of the
// process.
class SharedLibrary {
public:
    explicit SharedLibrary(const QByteArray &soname);
    SharedLibrary(const SharedLibrary &) = delete;
    SharedLibrary &operator=(const SharedLibrary &) = delete;

    // Points function at the library's function of that name; a missing one fails the library.
    template <typename F> void Resolve(F *&function, const char *name)
    {
        function = reinterpret_cast<F *>(Symbol(name));
    }
    bool loaded() const { return error_.isEmpty(); }
    // Why the library cannot be used, naming it.
    const QString &error() const { return error_; }

private:
    void *Symbol(const char *name);
    void Fail(const char *reason);

    QByteArray soname_;
    void *handle_ = nullptr;
    QString error_;
};

// Warns that a library cannot be loaded and makes its error the text of win_error::kDllNotFound.
void ReportLibraryLoadFailure(const QString &error);

// The function table of a library loaded on first use. The first call of Get, from any thread,
// opens the library and fills the table (the others wait for it); the outcome holds for the rest
// of the process. A library that cannot be loaded makes Get return null: its error names the
// library, is printed once as a warning and is the text of win_error::kDllNotFound from then on.
template <typename Functions> class LazyLibrary {
public:
    // fill(library, functions) resolves every function of the table.
    using Fill = void (*)(SharedLibrary &, Functions &);
    LazyLibrary(QByteArray soname, Fill fill) : soname_(std::move(soname)), fill_(fill) {}

    const Functions *Get()
    {
        std::call_once(once_, [this] {
            SharedLibrary library(soname_);
            if (library.loaded())
                fill_(library, functions_);
            loaded_ = library.loaded();
            if (!loaded_)
                ReportLibraryLoadFailure(error_ = library.error());
        });
        return loaded_ ? &functions_ : nullptr;
    }
    // Why Get returned null; empty before the first call and when the library loaded.
    const QString &error() const { return error_; }

private:
    QByteArray soname_;
    Fill fill_;
    std::once_flag once_;
    Functions functions_{};
    bool loaded_ = false;
    QString error_;
};

} // namespace nasdock
