// The layer's library needs one source to exist; this file goes with its first real one.
