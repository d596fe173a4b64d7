// Keeps a library of headers only a library.
