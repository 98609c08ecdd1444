// A player that exits at once: the benchmarks time starting it, not playing.
int main() { return 0; }
