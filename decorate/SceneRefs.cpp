/*
 * Finds the name of a reference by letting its owner list its fields and watching for the one at
 * the same address, so that error lines can name it.
 */
#include "decorate/SceneRefs.h"

namespace {

class RefFinder : public engine::FieldVisitorBase {
public:
    explicit RefFinder(const engine::RefBase& target) : target_(&target) {}
    void Visit(const char* name, engine::RefBase& v) override {
        // Compares addresses and not targets, since several empty references would look equal. The
        // first match is kept.
        if (&v == target_ && found.empty()) found = name;
    }
    std::string found;

private:
    const engine::RefBase* target_;
};

}  // namespace

std::string FieldNameOf(engine::Component& owner, const engine::RefBase& ref) {
    RefFinder finder(ref);
    owner.Reflect(finder);
    return finder.found.empty() ? std::string("a scene reference") : finder.found;
}

void ReportMissing(engine::Component& owner, const engine::RefBase& ref) {
    engine::Log::Error(owner.TypeName() + ": " + FieldNameOf(owner, ref) + " is not set in the scene", &owner);
}
