/*
 * Looks up reflected fields by letting a component walk its own field list. Reflect calls the
 * Reader once per field, and the Reader turns the one with the wanted name into JSON and notes the
 * top-level names as it goes. ReadFieldJson and FieldNames run the same walk and each take one of
 * the two results.
 */
#include "platform/backend/headless/FieldReader.h"

#include "platform/backend/headless/Json.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

// An empty reference is null. A game object gives its path, a component its object's path plus ":"
// and the type, and other objects their debug name.
std::string RefJson(const RefBase& r) {
    Object* o = r.object();
    if (!o) return "null";
    if (auto* go = dynamic_cast<GameObject*>(o)) return json::Quote(go->Path());
    if (auto* c = dynamic_cast<Component*>(o)) return json::Quote(c->gameObject().Path() + ":" + c->TypeName());
    return json::Quote(o->DebugName());
}

// Renders the named field; a list renders all its elements.
class Reader : public FieldVisitor {
public:
    explicit Reader(std::string field) : field_(std::move(field)) {}
    std::optional<std::string> result;
    std::vector<std::string> names;

    void Visit(const char* n, bool& v) override { Take(n, json::Bool(v)); }
    void Visit(const char* n, int& v) override { Take(n, json::Number(v)); }
    void Visit(const char* n, float& v) override { Take(n, json::Number(v)); }
    void Visit(const char* n, std::string& v) override { Take(n, json::Quote(v)); }
    void Visit(const char* n, Vector2& v) override { Take(n, json::Vec(v)); }
    void Visit(const char* n, Vector3& v) override { Take(n, json::Vec(v)); }
    void Visit(const char* n, Color& v) override { Take(n, json::Rgba(v)); }
    void Visit(const char* n, Color32& v) override {
        Take(n, "[" + json::Number(v.r) + "," + json::Number(v.g) + "," + json::Number(v.b) + "," + json::Number(v.a) +
                    "]");
    }
    void Visit(const char* n, RefBase& v) override { Take(n, RefJson(v)); }
    void VisitAsset(const char* n, const Asset* a) override { Take(n, a ? json::Quote(a->name) : "null"); }
    void BeginList(const char* n, size_t) override {
        // Only names at depth 0 are noted, so a list appears once and its elements not at all.
        if (depth_++ == 0) names.push_back(n);
        // While a list is being collected, an inner one does not restart it. Its elements join the
        // outer list, so [[1,2],[3]] is rendered as [1,2,3].
        if (field_ == n && !list_) {
            list_ = true;
            listDepth_ = depth_;
            listJson_ = "[";
            first_ = true;
        }
    }
    void EndList(const char*) override {
        // Compared before depth_ goes down, because listDepth_ was stored after it went up. An
        // inner list's end therefore does not close the collected one.
        if (list_ && depth_ == listDepth_) {
            result = listJson_ + "]";
            list_ = false;
        }
        --depth_;
    }

private:
    void Take(const char* n, const std::string& value) {
        // Inside the collected list every value is an element, whatever its own name.
        if (list_) {
            listJson_ += (first_ ? "" : ",") + value;
            first_ = false;
            return;
        }
        if (depth_ == 0) names.push_back(n);
        if (field_ == n && !result) result = value;
    }
    std::string field_;
    int depth_ = 0;
    bool list_ = false;
    int listDepth_ = 0;
    bool first_ = true;
    std::string listJson_;
};

}  // namespace

std::optional<std::string> ReadFieldJson(Component& component, const std::string& field) {
    Reader r(field);
    component.Reflect(r);
    return r.result;
}

std::vector<std::string> FieldNames(Component& component) {
    Reader r("");
    component.Reflect(r);
    return r.names;
}

}  // namespace engine
