#pragma once

// The worker queues that draw a print's pages and join them into its
// document.
namespace PrintQueues {

// Ends both queues, on the main thread: pages still queued are dropped
// (their rendering's block never runs and the printing flag is cleared),
// a page being drawn and joins already asked for are finished first.
// Runs by itself when the application quits, or at the latest first thing
// as the application object is destroyed, while its fonts are still there.
// Printing again afterwards starts new queues.
void end();

} // namespace PrintQueues
