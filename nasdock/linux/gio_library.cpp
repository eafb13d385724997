/*
 * Fills the GioFunctions table by symbol name, object_ref from "g_object_ref" for example, and
 * keeps it in one static that all callers share.
 */
#include "linux/gio_library.h"

#include "linux/shared_library.h"

namespace nasdock {

namespace {

void ResolveGio(SharedLibrary &library, GioFunctions &functions)
{
#define NASDOCK_GIO_RESOLVE(name) library.Resolve(functions.name, "g_" #name);
    NASDOCK_GIO_FUNCTIONS(NASDOCK_GIO_RESOLVE)
#undef NASDOCK_GIO_RESOLVE
}

} // namespace

const GioFunctions *Gio()
{
    static LazyLibrary<GioFunctions> library("libgio-2.0.so.0", ResolveGio);
    return library.Get();
}

} // namespace nasdock
