// Stands in for zolva101 in builds without the window: an executable that
// links the resources as zolva101 does, so the version section can be read back.
int main() {}
