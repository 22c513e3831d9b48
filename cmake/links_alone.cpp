// The program each library is linked into on its own, whole, with only the libraries
// it names below it (youlong_library): it links only when the library calls nothing above.
int main() { return 0; }
