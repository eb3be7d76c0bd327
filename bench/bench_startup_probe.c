/* Preloaded into the game by bench_startup_window.sh: notes when the process
 * has been loaded (this library's constructor, before main) and when the first
 * frame goes to the X server (the first image put or copied by Qt's xcb
 * backing store). Writes both as CLOCK_REALTIME nanoseconds to the file named
 * by VALDMORA_PROBE_OUT, with the sending thread's CPU time up to the frame.
 * Never part of the game. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct { unsigned int sequence; } cookie_t;
typedef void conn_t;

static long long now_ns(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Qt's xcb plugin is opened with local scope, so the libraries it brings in
// are not found by RTLD_NEXT: ask the already loaded library itself.
static void *real_symbol(const char *lib, const char *name)
{
    void *f = dlsym(RTLD_NEXT, name);
    if (f) return f;
    void *h = dlopen(lib, RTLD_NOW | RTLD_NOLOAD);
    if (!h) h = dlopen(lib, RTLD_NOW);
    return h ? dlsym(h, name) : NULL;
}

static long long loaded_ns;
static int frame_seen;

__attribute__((constructor)) static void on_load(void) { loaded_ns = now_ns(); }

static void first_frame(const char *how)
{
    if (frame_seen) return;
    frame_seen = 1;
    const long long t = now_ns();
    // CPU time of the thread that sends the frame (the GUI thread) up to it:
    // what the start-up costs, whatever else the machine is doing.
    struct timespec cpu;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const char *out = getenv("VALDMORA_PROBE_OUT");
    FILE *f = out ? fopen(out, "w") : NULL;
    if (!f) return;
    fprintf(f, "loaded %lld\nframe %lld %s\ncpu %lld\n", loaded_ns, t, how,
            (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    fclose(f);
    // For timing whole processes from outside (/usr/bin/time, perf): the
    // process ends at its first frame.
    if (getenv("VALDMORA_PROBE_EXIT")) _exit(0);
}

cookie_t xcb_shm_put_image(conn_t *c, uint32_t drawable, uint32_t gc, uint16_t total_width, uint16_t total_height,
                           uint16_t src_x, uint16_t src_y, uint16_t src_width, uint16_t src_height, int16_t dst_x,
                           int16_t dst_y, uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                           uint32_t offset)
{
    static cookie_t (*real)(conn_t *, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                            int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    if (!real) *(void **)&real = real_symbol("libxcb-shm.so.0", "xcb_shm_put_image");
    first_frame("shm_put_image");
    return real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y, depth,
                format, send_event, shmseg, offset);
}

cookie_t xcb_put_image(conn_t *c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width, uint16_t height,
                       int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                       const uint8_t *data)
{
    static cookie_t (*real)(conn_t *, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t,
                            uint8_t, uint32_t, const uint8_t *);
    if (!real) *(void **)&real = real_symbol("libxcb.so.1", "xcb_put_image");
    first_frame("put_image");
    return real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
}

cookie_t xcb_copy_area(conn_t *c, uint32_t src, uint32_t dst, uint32_t gc, int16_t src_x, int16_t src_y,
                       int16_t dst_x, int16_t dst_y, uint16_t width, uint16_t height)
{
    static cookie_t (*real)(conn_t *, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t, int16_t, uint16_t,
                            uint16_t);
    if (!real) *(void **)&real = real_symbol("libxcb.so.1", "xcb_copy_area");
    first_frame("copy_area");
    return real(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
}
