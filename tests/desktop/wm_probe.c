/* Whether a window manager manages new windows on $DISPLAY: maps a small
 * window and waits for the manager to put it into a frame (a ReparentNotify).
 * Exit status 0 when it did within the time given (ms, default 5000).
 * openbox can lose a map request that comes while it is still starting, even
 * after it has announced itself: the request is made again every second, so
 * the probe passes as soon as openbox manages windows at all. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    const long patience = argc > 1 ? atol(argv[1]) : 5000;
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fputs("wm_probe: cannot connect to the X server\n", stderr);
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t w = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 40, 30, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_map_window(c, w);
    xcb_flush(c);
    struct timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    long lastMapMs = 0;
    for (;;) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(c)) != NULL) {
            const int reparented = (event->response_type & 0x7F) == XCB_REPARENT_NOTIFY;
            free(event);
            if (reparented) {
                xcb_disconnect(c);
                return 0;
            }
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long elapsedMs = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsedMs > patience) break;
        if (elapsedMs - lastMapMs >= 1000) {
            xcb_map_window(c, w);
            xcb_flush(c);
            lastMapMs = elapsedMs;
        }
        usleep(10000);
    }
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), NULL);
    fprintf(stderr, "wm_probe: no window manager framed a new window (its parent: 0x%x, the root: 0x%x)\n",
            tree ? tree->parent : 0, screen->root);
    free(tree);
    xcb_disconnect(c);
    return 1;
}
