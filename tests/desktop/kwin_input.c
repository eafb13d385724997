/* Drives KWin's pointer as a person at the machine would, through KWin's own Wayland protocol for
 * input from other programs (org_kde_kwin_fake_input); plasma_session.sh's counterpart of
 * pointer.py, which uses GNOME's remote desktop interface.
 *
 * Usage: kwin_input STEP...   with STEP one of
 *   move X Y      pointer to X, Y (screen pixels)
 *   click B       B: left, right, middle
 *   chord KEY...  press the keys in order, release them the other way round (KEY: a Linux key
 *                 code, or alt, ctrl, shift, or one lower-case letter: chord alt w)
 *   wait MS
 *   run COMMAND   a shell command, while the pointer stays where it is (a screenshot)
 */
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *input;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

static int key_code(const char *name)
{
    static const struct {
        const char *name;
        int code;
    } named[] = {{"alt", KEY_LEFTALT}, {"ctrl", KEY_LEFTCTRL}, {"shift", KEY_LEFTSHIFT}, {"escape", KEY_ESC}};
    /* The letters' codes follow the keyboard's rows. */
    static const char rows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
    for (size_t i = 0; i < sizeof named / sizeof named[0]; ++i)
        if (strcmp(name, named[i].name) == 0)
            return named[i].code;
    if (name[0] >= 'a' && name[0] <= 'z' && name[1] == '\0')
        for (size_t i = 0; i < sizeof rows; ++i)
            if (rows[i] == name[0])
                return KEY_Q + (int)i;
    return atoi(name);
}

static void pause_ms(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

int main(int argc, char **argv)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_input: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
    wl_display_roundtrip(display);
    if (!input) {
        fprintf(stderr, "kwin_input: the compositor offers no org_kde_kwin_fake_input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "kwin_input", "desktop tests");
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "move") == 0 && i + 2 < argc) {
            org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_int(atoi(argv[i + 1])),
                                                            wl_fixed_from_int(atoi(argv[i + 2])));
            i += 2;
        } else if (strcmp(argv[i], "click") == 0 && i + 1 < argc) {
            const char *name = argv[++i];
            const uint32_t button = strcmp(name, "right") == 0    ? BTN_RIGHT
                                    : strcmp(name, "middle") == 0 ? BTN_MIDDLE
                                                                  : BTN_LEFT;
            org_kde_kwin_fake_input_button(input, button, WL_POINTER_BUTTON_STATE_PRESSED);
            wl_display_roundtrip(display);
            pause_ms(50);
            org_kde_kwin_fake_input_button(input, button, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(argv[i], "chord") == 0) {
            int first = i + 1, last = i;
            while (last + 1 < argc && strcmp(argv[last + 1], "move") && strcmp(argv[last + 1], "click") &&
                   strcmp(argv[last + 1], "chord") && strcmp(argv[last + 1], "wait") && strcmp(argv[last + 1], "run"))
                ++last;
            for (int k = first; k <= last; ++k) {
                org_kde_kwin_fake_input_keyboard_key(input, (uint32_t)key_code(argv[k]), WL_KEYBOARD_KEY_STATE_PRESSED);
                wl_display_roundtrip(display);
                pause_ms(50);
            }
            for (int k = last; k >= first; --k)
                org_kde_kwin_fake_input_keyboard_key(input, (uint32_t)key_code(argv[k]), WL_KEYBOARD_KEY_STATE_RELEASED);
            i = last;
        } else if (strcmp(argv[i], "wait") == 0 && i + 1 < argc) {
            wl_display_roundtrip(display);
            pause_ms(atol(argv[++i]));
        } else if (strcmp(argv[i], "run") == 0 && i + 1 < argc) {
            wl_display_roundtrip(display);
            const int status = system(argv[++i]);
            if (status != 0)
                return 1;
        } else {
            fprintf(stderr, "kwin_input: unknown step %s\n", argv[i]);
            return 2;
        }
        wl_display_roundtrip(display);
        pause_ms(50);
    }
    wl_display_disconnect(display);
    return 0;
}
