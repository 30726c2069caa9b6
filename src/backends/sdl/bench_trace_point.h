#pragma once
// The benchmark's trace points inside the window. Only askalot-bench is built with ASKALOT_BENCH_TRACE;
// in askalot a trace point expands to nothing, its arguments included.

#ifdef ASKALOT_BENCH_TRACE
#include "bench/trace/event_trace.h"
#define ASKALOT_BENCH_TRACE_POINT(call) ::askalot::trace::call
#else
#define ASKALOT_BENCH_TRACE_POINT(call) static_cast<void>(0)
#endif
