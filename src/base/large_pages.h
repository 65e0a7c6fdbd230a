// Lets the system back the heap with its large pages, where the C library allows it.
#pragma once

namespace tormelix {

// A battle's frame walks thousands of small nodes, actions and timers strewn over the heap. With 4 KiB pages most of
// those visits also miss the processor's address cache, so a full battle costs more a unit than a small one; 2 MiB
// pages cover the whole of a battle's heap with a dozen entries. Called once, first thing in a program: the heap
// grows at once by a pad that it keeps, and the system may back that pad with large pages. Whatever the heap needs
// beyond the pad gets ordinary pages. Does nothing under a sanitizer, which keeps a heap of its own.
void BackHeapWithLargePages();

}  // namespace tormelix
