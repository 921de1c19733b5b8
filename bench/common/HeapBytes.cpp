#include "common/HeapBytes.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RYX_HEAP_COUNTER 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define RYX_HEAP_COUNTER 0
#endif
#endif
#ifndef RYX_HEAP_COUNTER
#define RYX_HEAP_COUNTER 1
#endif

namespace {
std::atomic<std::size_t> gInUse{0};
std::atomic<std::size_t> gPeak{0};
} // namespace

#if RYX_HEAP_COUNTER
#include <malloc.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

void* counted(void* p)
{
    if (p) {
        const std::size_t now = gInUse.fetch_add(malloc_usable_size(p), std::memory_order_relaxed)
                                + malloc_usable_size(p);
        std::size_t peak = gPeak.load(std::memory_order_relaxed);
        while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
        }
    }
    return p;
}

void uncount(void* p)
{
    if (p)
        gInUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}

} // namespace

extern "C" {
void* malloc(std::size_t size) { return counted(__libc_malloc(size)); }
void* calloc(std::size_t n, std::size_t size) { return counted(__libc_calloc(n, size)); }
void* realloc(void* p, std::size_t size)
{
    uncount(p);
    void* q = __libc_realloc(p, size);
    if (!q && p && size) { // the old block stays when growing fails
        counted(p);
        return nullptr;
    }
    return counted(q);
}
void free(void* p)
{
    uncount(p);
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) { return counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(std::size_t alignment, std::size_t size) { return counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    void* p = counted(__libc_memalign(alignment, size));
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}
#endif

namespace ryx::bench {

std::size_t heapBytesInUse()
{
    return gInUse.load();
}

std::size_t peakHeapBytes()
{
    return gPeak.load();
}

void resetPeakHeapBytes()
{
    gPeak.store(gInUse.load());
}

bool heapByteCounterIsLive()
{
#if RYX_HEAP_COUNTER
    const std::size_t before = gInUse.load();
    void* volatile probe = malloc(4096);
    const bool live = gInUse.load() >= before + 4096;
    free(probe);
    return live;
#else
    return false;
#endif
}

} // namespace ryx::bench
