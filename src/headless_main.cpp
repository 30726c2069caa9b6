int main() { return 0; }  // placeholder until the runner lands
