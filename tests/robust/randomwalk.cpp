// Placeholder until the walk is written.
int main() { return 0; }
