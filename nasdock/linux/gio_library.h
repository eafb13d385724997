#pragma once

// Qt's "signals" keyword would clash with a member of that name in the GIO headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace nasdock {

// The functions of GIO (and of GObject, which it pulls in) the program calls, by their names
// without "g_". GIO is loaded at its first call, not linked: a start that mounts nothing and
// launches no desktop entry does not map it. GLib itself is linked: Qt's event loop maps it anyway.
// The casting macros (G_FILE, G_MOUNT, ...) and G_IO_ERROR would call GIO directly; plain casts
// and io_error_quark stand in for them.
#define NASDOCK_GIO_FUNCTIONS(F)                                                                                       \
    F(object_ref)                                                                                                      \
    F(object_unref)                                                                                                    \
    F(signal_connect_data)                                                                                             \
    F(signal_handlers_disconnect_matched)                                                                              \
    F(io_error_quark)                                                                                                  \
    F(cancellable_new)                                                                                                 \
    F(cancellable_cancel)                                                                                              \
    F(cancellable_is_cancelled)                                                                                        \
    F(file_new_for_uri)                                                                                                \
    F(file_get_path)                                                                                                   \
    F(file_get_uri)                                                                                                    \
    F(file_mount_enclosing_volume)                                                                                     \
    F(file_mount_enclosing_volume_finish)                                                                              \
    F(mount_get_root)                                                                                                  \
    F(mount_unmount_with_operation)                                                                                    \
    F(mount_unmount_with_operation_finish)                                                                             \
    F(mount_operation_get_password)                                                                                    \
    F(mount_operation_new)                                                                                             \
    F(mount_operation_reply)                                                                                           \
    F(mount_operation_set_anonymous)                                                                                   \
    F(mount_operation_set_domain)                                                                                      \
    F(mount_operation_set_password)                                                                                    \
    F(mount_operation_set_password_save)                                                                               \
    F(mount_operation_set_username)                                                                                    \
    F(volume_monitor_get)                                                                                              \
    F(volume_monitor_get_mounts)                                                                                       \
    F(desktop_app_info_new_from_filename)                                                                              \
    F(app_info_launch_uris)                                                                                            \
    F(app_info_get_default_for_type)                                                                                   \
    F(app_info_get_executable)

struct GioFunctions {
#define NASDOCK_GIO_POINTER(name) decltype(&g_##name) name;
    NASDOCK_GIO_FUNCTIONS(NASDOCK_GIO_POINTER)
#undef NASDOCK_GIO_POINTER
};

// GIO's functions, loaded at the first call; null when GIO cannot be loaded (the reason is
// printed once and is the text of kDllNotFound).
const GioFunctions *Gio();

} // namespace nasdock
