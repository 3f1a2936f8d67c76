// The shared library's objects all come from the static libraries it holds whole.
