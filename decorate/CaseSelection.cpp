/*
 * Passes a list of cases to a field visitor one member at a time, each under an indexed path.
 */
#include "decorate/CaseSelection.h"

void ReflectCases(engine::FieldVisitor& v, const char* name, std::vector<CaseSelection>& cases) {
    // The visitor gets the size by value and cannot resize the vector here, so the entries must
    // exist beforehand.
    v.BeginList(name, cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        CaseSelection& c = cases[i];
        // With name "cases" and i = 2 this gives "cases[2].", so the first field is
        // "cases[2].CaseName".
        const std::string at = std::string(name) + "[" + std::to_string(i) + "].";
        auto field = [&](const char* member, auto& value) { v.Field((at + member).c_str(), value); };
        field("CaseName", c.CaseName);
        field("simpleCase", c.simpleCase);
        field("waterCase", c.waterCase);
        field("dustCase", c.dustCase);
        field("glueCase", c.glueCase);
        field("casePos", c.casePos);
        field("textuerCanvasCase", c.textuerCanvasCase);
        field("solidColorCase", c.solidColorCase);
        field("glitterColorCase", c.glitterColorCase);
        field("mixColorCase", c.mixColorCase);
        field("artCase", c.artCase);
        field("fullpatternTexture", c.fullpatternTexture);
        field("patternTexture", c.patternTexture);
    }
    v.EndList(name);
}
