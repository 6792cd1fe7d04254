#include "lessons.hpp"

#include "Json.hpp"
#include "Recorder.hpp"
#include "explain.hpp"
#include "lessons_assets.hpp"
#include "lessons_data.hpp"
#include "page.hpp"

#include <string>
#include <vector>

namespace lessons {

namespace {

// One lesson's recording, {"recording": RECORDING, "trees": [TREE, ...]}:
// the JSON of steps::JsonWriter with the tree each insertion leaves, which
// the page's replay starts each insertion from.
void writeLesson(steps::Sink& out, const std::vector<int>& keys, const steps::Language& language) {
    steps::Recorder recorder;
    std::string trees;
    out.write("{\"recording\":");
    steps::JsonWriter json(out, keys, language.name);
    for (const int key : keys) {
        steps::Insertion insertion = recorder.insert(key);
        steps::nameNodes(insertion, recorder.names(), *language.phrases);
        json.insertion(insertion, steps::explain(insertion, recorder.names(), *language.phrases));
        trees += trees.empty() ? "" : ",";
        steps::appendTree(trees, insertion.left);
    }
    json.end();
    out.write(",\"trees\":[" + trees + "]}");
}

// The island: {"lang": L, "lessons": LESSONS.JSON, "recordings": {"en":
// [...], "tr": [...]}}, in each language a recording for each lesson, in
// order, so that the page can change its language at any step.
void writeIsland(steps::Sink& out, const steps::Language& opening) {
    out.write(std::string("{\"lang\":\"") + opening.name + "\",\"lessons\":");
    out.write(kLessonsJson);
    out.write(",\"recordings\":{");
    const char* betweenLanguages = "";
    for (const steps::Language& language : steps::kLanguages) {
        out.write(betweenLanguages + std::string("\"") + language.name + "\":[");
        const char* between = "\n";
        for (const LessonKeys& lesson : kLessonKeys) {
            out.write(between);
            writeLesson(out, std::vector<int>(lesson.keys, lesson.keys + lesson.count), language);
            between = ",\n";
        }
        out.write("]");
        betweenLanguages = ",\n";
    }
    out.write("}}");
}

}  // namespace

void writeLessonsPage(steps::Sink& out, const steps::Language& language) {
    static const std::string html = page::joined(kLessonsHtml);
    static const std::string css = page::joined(kLessonsCss);
    static const std::string script = page::joined(kLessonsJs);
    page::Parts parts{"rbtree-show: lessons", "", script, ""};
    parts.style = css;
    parts.lessons = html;
    page::write(out, parts, [&](steps::Sink& island) { writeIsland(island, language); });
}

}  // namespace lessons
