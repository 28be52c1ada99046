/* Preloaded into quorsum by a test: read() fails with EIO once 100000 bytes
   (or FAIL_READ_AFTER bytes) of a file whose name contains "fails-part-way"
   have been read, the way a failing disk does. Every other read is the C
   library's. One such file is read at a time. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static ssize_t (*real_read)(int, void*, size_t);
static size_t served;

ssize_t read(int fd, void* buffer, size_t size) {
    if (real_read == NULL) real_read = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n > 0) {
        target[n] = '\0';
        if (strstr(target, "fails-part-way") != NULL) {
            const char* limit = getenv("FAIL_READ_AFTER");
            if (served >= (limit != NULL ? strtoul(limit, NULL, 10) : 100000)) {
                errno = EIO;
                return -1;
            }
            const ssize_t got = real_read(fd, buffer, size);
            if (got > 0) served += (size_t)got;
            return got;
        }
    }
    return real_read(fd, buffer, size);
}
