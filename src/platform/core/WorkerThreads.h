#pragma once
// Whether work may run on threads of its own: decoding pictures ahead, scaling them in bands, opening the
// audio device, touching a new framebuffer. A build without them (the browser build, which then needs no
// special server headers) does that work inline, in the same order and with the same results.

namespace ss {

#if defined(STARSUMS_NO_WORKER_THREADS)
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

}  // namespace ss
