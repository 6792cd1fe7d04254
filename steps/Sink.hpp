// steps::Sink: where a stream of bytes goes. The output itself
// (StreamSink), or a filter in front of another sink: the page's escaping
// of "<", an encoder that packs the recording. Writers that produce large
// documents (JsonWriter, page::write) write through a Sink piece by piece,
// so that nothing holds the whole document; a filter can be slotted in
// between without either side knowing.
//
// write() takes every byte it is given or throws: WriteError when the
// output refuses them, std::bad_alloc when memory runs out. Nothing is lost
// silently, so a document that was not written whole never looks written.
#ifndef RBTREE_STEPS_SINK_HPP
#define RBTREE_STEPS_SINK_HPP

#include <ostream>
#include <stdexcept>
#include <string_view>

namespace steps {

// The output refused bytes. `error` is the errno value seen then (0 if none).
class WriteError : public std::runtime_error {
public:
    explicit WriteError(int error);
    int error() const { return error_; }

private:
    int error_;
};

class Sink {
public:
    Sink() = default;
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    virtual ~Sink() = default;

    virtual void write(std::string_view bytes) = 0;
    // No more bytes will come: a filter writes out what it holds back (an
    // encoder's last block) into the sink behind it, which stays open.
    virtual void finish() {}
};

// Writes into a std::ostream and checks every write; finish() flushes it.
class StreamSink : public Sink {
public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void write(std::string_view bytes) override;
    void finish() override;

private:
    std::ostream& out_;
};

}  // namespace steps

#endif
