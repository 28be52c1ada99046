/* Preloaded into a test: read() hands out at most 1000 bytes at a time from
   files whose name contains "short-reads", as network and FUSE file systems
   may. Every other read is the C library's (or the next preloaded one's). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static ssize_t (*next_read)(int, void*, size_t);

ssize_t read(int fd, void* buffer, size_t size) {
    if (next_read == NULL) next_read = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n > 0) {
        target[n] = '\0';
        if (strstr(target, "short-reads") != NULL && size > 1000) size = 1000;
    }
    return next_read(fd, buffer, size);
}
