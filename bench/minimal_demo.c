/* The floor for the demonstration's start-up: the same 55 bytes in the same
   10 writes, from the smallest C program. */
#include <string.h>
#include <unistd.h>

int main(void) {
    static const char* const writes[] = {"1\n",         "5\n",          "3 \n", "1\n",
                                         "while\n",     "while sonu\n", "5\n",  "handle basi\n",
                                         "if oncesi\n", "2 3 \n"};
    for (size_t i = 0; i < sizeof writes / sizeof writes[0]; ++i) {
        const size_t n = strlen(writes[i]);
        if (write(STDOUT_FILENO, writes[i], n) != (ssize_t)n) {
            return 1;
        }
    }
    return 0;
}
