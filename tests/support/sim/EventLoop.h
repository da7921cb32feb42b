#pragma once

#include <QObject>
#include <functional>

// Running the main event loop in a test until something has happened, never
// for a fixed time.
namespace sim {

// Runs the main event loop until `done` holds or `timeoutMs` (at least
// TestEnv::kPatienceMs) passed; answers whether it holds.
bool runUntil(const std::function<bool()> &done, int timeoutMs = 5000);
// Handles everything ready on the main thread (queued calls, window events,
// timers that are due), and what that queues in turn, until a round finds
// nothing to do; timers not yet due are not waited for. The point where
// whatever a printer sent has reached the link and been acted on. False if
// the queue never ran dry. `eachRound` runs before every round: to wait
// for a worker that hands results back to the main thread (and gets work
// from it), pass what waits for that worker's queue to empty.
bool runQueued(const std::function<void()> &eachRound = {});
// Runs the main event loop until no timer of `owner` (its QTimer children)
// is active (waiting as runUntil does), then runQueued(): its time-outs have
// fired or were stopped and what they caused has happened.
bool runUntilTimersDone(const QObject &owner, int timeoutMs = 5000);

} // namespace sim
