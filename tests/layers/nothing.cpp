// A program that does nothing. Linked with every file of one layer of the program, it builds
// only if that layer calls nothing of a layer it must not know.
int main() { return 0; }
