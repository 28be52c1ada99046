/* What the read() stand-ins preloaded into quorsum and the tests share: the
   next read() in line, and whether a descriptor's file has a given word in its
   name. Each stand-in is one small C file that includes this. */
#pragma once
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

typedef ssize_t (*read_function)(int, void*, size_t);

/* The read() after the stand-in: the C library's, or the next preloaded one's. */
static read_function next_read_function(void) {
    static read_function next;
    if (next == NULL) next = (read_function)dlsym(RTLD_NEXT, "read");
    return next;
}

/* Whether the file open as `fd` has `word` in its path. The calling thread's
   descriptor: a worker of quorsum's pool may have a table of its own. */
static int fd_names(int fd, const char* word) {
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/thread-self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = '\0';
    return strstr(target, word) != NULL;
}
