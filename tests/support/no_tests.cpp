// A test program with no tests at all, which the run must refuse.
