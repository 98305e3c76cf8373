// The descriptor through which an interruption request reaches every blocking
// wait of this process: an eventfd that `pedeInterrupcao` signals (from a
// signal handler, the IDE's stop, another thread) and that each wait watches
// beside what it waits for, so that it ends at once instead of looking at the
// request now and then.
//
// A wait polls `descritorDespertar()`; when it becomes readable the wait calls
// `despertado()`, which takes the wake-up and answers whether the run's
// interruption is still requested (a wake-up left from an earlier run, whose
// request was already acted on, only costs one more turn of the wait).
#pragma once

namespace tabulix::interrupcao {

// The descriptor, created with the wake-up of pedeInterrupcao on first use;
// -1 when the system refused one (the waits then only see the request when
// they look at it).
int descritorDespertar();

// After the descriptor was seen readable: takes its wake-up; true when the
// interruption is requested.
bool despertado();

// The interruption is requested (without taking the wake-up).
bool pedida();

}  // namespace tabulix::interrupcao
