/* Preloaded into quorsum by a test: read() fails with EIO once 100000 bytes
   (or FAIL_READ_AFTER bytes) of a file whose name contains "fails-part-way"
   have been read, the way a failing disk does. Every other read is the C
   library's. One such file is read at a time; a different one starts the
   count again. */
#include "preloaded_read.h"

#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>

static size_t served;
static dev_t served_device;
static ino_t served_inode;

ssize_t read(int fd, void* buffer, size_t size) {
    if (fd_names(fd, "fails-part-way")) {
        struct stat info;
        if (fstat(fd, &info) == 0 && (info.st_dev != served_device || info.st_ino != served_inode)) {
            served = 0;
            served_device = info.st_dev;
            served_inode = info.st_ino;
        }
        const char* limit = getenv("FAIL_READ_AFTER");
        if (served >= (limit != NULL ? strtoul(limit, NULL, 10) : 100000)) {
            errno = EIO;
            return -1;
        }
        const ssize_t got = next_read_function()(fd, buffer, size);
        if (got > 0) served += (size_t)got;
        return got;
    }
    return next_read_function()(fd, buffer, size);
}
