/*
 * Keeps a running total of the heap bytes in use and the highest value that total has reached, in
 * two atomics shared by all threads. One of two mechanisms feeds them, chosen at compile time:
 * replacements for the C allocation functions that forward to glibc, or hooks called by the
 * sanitizer runtime. Allocations pass through countAllocated, which also raises the peak, while
 * frees only lower the total.
 */
#include "common/HeapBytes.h"

#include <atomic>
#include <cstdlib>

// 1: wrap the C allocator; 2: AddressSanitizer owns it, count through its allocation
// hooks; 0: not counted (ThreadSanitizer).
#if defined(__SANITIZE_THREAD__)
#define RYX_HEAP_COUNTER 0
#elif defined(__SANITIZE_ADDRESS__)
#define RYX_HEAP_COUNTER 2
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define RYX_HEAP_COUNTER 0
#elif __has_feature(address_sanitizer)
#define RYX_HEAP_COUNTER 2
#endif
#endif
#ifndef RYX_HEAP_COUNTER
#define RYX_HEAP_COUNTER 1
#endif

namespace {
// Signed: under the hooks a block allocated before they were installed may be freed
// later. Differences of the unsigned results stay right either way.
std::atomic<long long> gInUse{0};
std::atomic<long long> gPeak{0};

void countAllocated(long long bytes)
{
    const long long now = gInUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long long peak = gPeak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so a higher value stored by another thread ends the loop.
    // With now 900 and peak 800, a rival storing 950 makes the exchange fail, and 950 is kept.
    while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
} // namespace

#if RYX_HEAP_COUNTER == 2
// The sanitizer runtime's allocator interface (GCC ships no header for it).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}

namespace {
void onMalloc(const volatile void*, std::size_t size)
{
    countAllocated((long long)size);
}
void onFree(const volatile void* p)
{
    gInUse.fetch_sub((long long)__sanitizer_get_allocated_size(p), std::memory_order_relaxed);
}
[[maybe_unused]] const int gHooks = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
} // namespace
#endif

#if RYX_HEAP_COUNTER == 1
#include <malloc.h>

extern "C" {
// glibc's own entry points: calling malloc from its replacement below would recurse into itself.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

void* counted(void* p)
{
    // The usable size, which may exceed the request, because free gets only a pointer and must
    // subtract the same figure that was added.
    if (p)
        countAllocated((long long)malloc_usable_size(p));
    return p;
}

void uncount(void* p)
{
    if (p)
        gInUse.fetch_sub((long long)malloc_usable_size(p), std::memory_order_relaxed);
}

} // namespace

extern "C" {
void* malloc(std::size_t size) { return counted(__libc_malloc(size)); }
void* calloc(std::size_t n, std::size_t size) { return counted(__libc_calloc(n, size)); }
void* realloc(void* p, std::size_t size)
{
    // Must come before the call, since the old block's size can't be read once it is released.
    uncount(p);
    void* q = __libc_realloc(p, size);
    // A null result for size 0 means glibc freed the block, so it stays uncounted.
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
    return std::size_t(gInUse.load());
}

std::size_t peakHeapBytes()
{
    return std::size_t(gPeak.load());
}

void resetPeakHeapBytes()
{
    gPeak.store(gInUse.load());
}

bool heapByteCounterIsLive()
{
#if RYX_HEAP_COUNTER
    const long long before = gInUse.load();
    // Volatile keeps the compiler from dropping the otherwise unused malloc and free pair, which
    // would leave the total unmoved.
    void* volatile probe = malloc(4096);
    const bool live = gInUse.load() >= before + 4096;
    free(probe);
    return live;
#else
    return false;
#endif
}

} // namespace ryx::bench
