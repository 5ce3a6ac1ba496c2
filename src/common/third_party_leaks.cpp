// Built into the executables of the sanitizer build only: allocations that the libraries below never
// free themselves, whatever their caller does, so that the leak check reports this program's own.
//   libgvc: Graphviz 2.42 keeps its plugin configuration (gvconfig) after gvFreeContext.
//   CoinUtils' presolve: CBC's presolve actions keep arrays past the model's end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgvc.so\n"
           "leak:libCoinUtils.so\n";
}
