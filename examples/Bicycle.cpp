#include "VarnholtHost.h"

int main() { const VarnholtHost::Session session; }
