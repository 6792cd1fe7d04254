// Demonstration: inserts 3 and then 2 into a red-black tree and lists the
// keys in ascending order after each insertion. The two nodes are never
// freed; they live until the process ends.
//
// Exits 0 after a complete run. If standard output cannot be written, says
// so on standard error and exits 1.
#include "RedBlackTree.hpp"
#include "TreeNode.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>

int main(int /*argc*/, char** /*argv*/) {
    errno = 0;
    RedBlackTree a;

    a.Insert(new TreeNode(3));
    a.Sort();
    std::cout << std::endl;

    a.Insert(new TreeNode(2));
    a.Sort();
    std::cout << std::endl;

    if (!std::cout) {
        // The last operation was a failed write, so errno still names why.
        std::cerr << "rbtree-demo: cannot write standard output: "
                  << (errno != 0 ? std::strerror(errno) : "write failed") << '\n';
        return 1;
    }
    return 0;
}
