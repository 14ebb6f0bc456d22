#pragma once

namespace korvald {

// Sets the heap of this process up for one short run over files of megabytes. Each page a
// process touches first costs a page fault, and on a virtual machine a fault costs several
// microseconds: reading, holding and writing the largest model touches thousands of 4 KB
// pages. The heap is therefore grown once into a region that the kernel may back with 2 MB
// pages (transparent huge pages, where the system offers them on request), every block up to
// the region's size is taken from it rather than from a mapping of its own, and memory freed
// during the run stays in it for reuse. The region is address space only until it is touched.
// Elsewhere, or when the system keeps huge pages off, the heap works as it always does.
void PrepareProcessHeap();

// Gives the pages of the memory freed so far back to the system, where the C library can.
void ReleaseFreedMemory();

} // namespace korvald
