#pragma once

#include <memory>
#include <vector>

#include "binding/math/shapes.h"
#include "binding/qjstring.h"

namespace dbg {

/// Marks a class that may draw debug shapes.
class User3D {};

/// Debug shapes, shown until they are cleared. A shader is a colour.
struct Context {
    struct Line {
        mt::Vector3 from;
        mt::Vector3 to;
        int shader;
    };
    struct Box {
        mt::Obb box;
        int shader;
    };
    struct Text {
        mt::Vector3 position;
        com::qjstring text;
        int shader;
        int size;
    };

    void Clear();
    void AddLine(const mt::Vector3& from, const mt::Vector3& to, int shader);
    void AddBox(const mt::Obb& box, int shader);
    void AddText(const mt::Vector3& position, const com::qjstring& text, int shader, int size);

    std::vector<Line> lines;
    std::vector<Box> boxes;
    std::vector<Text> texts;
};

class DebugDevice {
public:
    /// Shown for as long as the caller keeps it.
    std::shared_ptr<Context> CreateContext();
    std::vector<std::shared_ptr<Context>> GetContexts() const;

private:
    std::vector<std::weak_ptr<Context>> m_contexts;
};

DebugDevice& GetDebugDevice();

}  // namespace dbg
