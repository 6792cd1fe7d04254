// Records the insertion cursors as this program sees them: at every trace
// line (each flush of std::cout) and after every call into the library, and
// compares the recording with the expected one. It is built once for each
// way of linking the library (CMakeLists.txt beside it); if the library
// wrote another copy of a cursor than the one the program reads, or read
// another than the one the program writes (as a hidden alias of a cursor
// would, where the executable holds the cursor by a copy relocation), the
// recording differs.
//
// usage: cursor-probe EXPECTED   compares, and prints the first difference
//        cursor-probe            prints the recording
#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "probe_tree.hpp"

#include <array>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Every node the probe links, so that a cursor can be named by its index.
class Nodes {
public:
    TreeNode* make(int key) {
        TreeNode* node = &nodes_.at(used_++);
        *node = TreeNode(key);
        return node;
    }
    // "-" for nullptr, "?" for a pointer to no node of the probe.
    std::string name(const TreeNode* node) const {
        if (node == nullptr) {
            return "-";
        }
        for (std::size_t i = 0; i < used_; ++i) {
            if (node == &nodes_[i]) {
                return std::to_string(i);
            }
        }
        return "?";
    }

private:
    std::array<TreeNode, 40> nodes_{};
    std::size_t used_ = 0;
};

class Recording {
public:
    explicit Recording(const Nodes& nodes) : nodes_(nodes) {}

    void heading(const std::string& text) { out_ << "# " << text << '\n'; }
    void cursors(const std::string& at) {
        out_ << at << ": current " << nodes_.name(current) << ", parent " << nodes_.name(parent)
             << ", grand " << nodes_.name(grand) << ", great " << nodes_.name(great) << '\n';
    }
    // The tree in preorder, each node as key, color (R or B) and node number.
    void tree(RedBlackTree& tree) {
        out_ << "tree: ";
        shape(tree.Kok());
        out_ << '\n';
    }
    std::string text() const { return out_.str(); }

private:
    void shape(const TreeNode* p) {
        if (p == nullptr) {
            out_ << '-';
            return;
        }
        out_ << p->getKey() << (rbtree::isRed(p) ? 'R' : 'B') << '#' << nodes_.name(p);
        if (p->Sol() != nullptr || p->Sag() != nullptr) {
            out_ << '(';
            shape(p->Sol());
            out_ << ' ';
            shape(p->Sag());
            out_ << ')';
        }
    }

    const Nodes& nodes_;
    std::ostringstream out_;
};

// Records the cursors at each flush of std::cout, under the line written.
class LineRecorder : public std::streambuf {
public:
    explicit LineRecorder(Recording& recording) : recording_(recording) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            pending_.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        if (!pending_.empty() && pending_.back() == '\n') {
            pending_.pop_back();
        }
        recording_.cursors("line \"" + pending_ + "\"");
        pending_.clear();
        return 0;
    }

private:
    Recording& recording_;
    std::string pending_;
};

void insertKeys(RedBlackTree& tree, Nodes& nodes, Recording& recording,
                std::initializer_list<int> keys) {
    for (int key : keys) {
        recording.heading("Insert " + std::to_string(key));
        probe::insert(tree, nodes.make(key));
        recording.cursors("after");
        recording.tree(tree);
    }
}

// handleReorient called by the program, on cursors the program wrote.
void reorientFromOutside(RedBlackTree& tree, Recording& recording, int key,
                         const std::array<TreeNode*, 4>& chain) {
    recording.heading("handleReorient " + std::to_string(key) + " on cursors set here");
    current = chain[0];
    parent = chain[1];
    grand = chain[2];
    great = chain[3];
    probe::reorient(tree, key);
    recording.cursors("after");
    recording.tree(tree);
}

std::string record() {
    Nodes nodes;
    Recording recording(nodes);
    LineRecorder lines(recording);
    const TraceCapture into(&lines);

    // Flips, single and double rotations on both sides, at the root and
    // below it, and an equal key.
    RedBlackTree tree;
    insertKeys(tree, nodes, recording, {10, 20, 30, 15, 25, 5, 1, 27, 26, 28, 29, 12, 13, 20});

    // Insert into an empty tree keeps great, written here, to the end.
    RedBlackTree empty;
    great = tree.Kok();
    insertKeys(empty, nodes, recording, {7});

    // A color flip at the root.
    RedBlackTree flip;
    insertKeys(flip, nodes, recording, {10, 5, 15});
    reorientFromOutside(flip, recording, 7, {flip.Kok(), nullptr, nullptr, nullptr});

    // A double rotation below the root: 7, hung red under red 5 by hand,
    // bends the path 20-10-5-7.
    RedBlackTree bend;
    insertKeys(bend, nodes, recording, {20, 10, 30, 5});
    TreeNode* five = bend.Kok()->Sol()->Sol();
    TreeNode* seven = nodes.make(7);
    five->SagYap(seven);
    reorientFromOutside(bend, recording, 7, {seven, five, bend.Kok()->Sol(), bend.Kok()});
    return recording.text();
}

std::string firstDifference(const std::string& got, const std::string& expected) {
    std::istringstream a(got);
    std::istringstream b(expected);
    std::string x;
    std::string y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) {
            return "";
        }
        if (!moreA || !moreB || x != y) {
            return "line " + std::to_string(line) + ":\n  recorded: " + (moreA ? x : "(end)") +
                   "\n  expected: " + (moreB ? y : "(end)") + '\n';
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string got = record();
    if (argc < 2) {
        std::cout << got;
        return 0;
    }
    std::ifstream file(argv[1]);
    std::stringstream expected;
    expected << file.rdbuf();
    if (!file) {
        std::cerr << "cursor-probe: cannot read " << argv[1] << '\n';
        return 2;
    }
    const std::string difference = firstDifference(got, expected.str());
    if (!difference.empty()) {
        std::cerr << "cursor-probe: the cursors differ from " << argv[1] << " at " << difference;
        return 1;
    }
    std::cout << "cursor-probe: the cursors seen here match " << argv[1] << '\n';
    return 0;
}
