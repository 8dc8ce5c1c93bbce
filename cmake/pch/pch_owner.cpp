// The owner of a shared precompiled header: the library is empty, its one source only makes
// the build compile the header once for every target that reuses it.
