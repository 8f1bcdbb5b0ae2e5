#pragma once

#include "engine/content/registry.h"
#include "engine/scene/component.h"

namespace klomb {

/// A tree of objects as content describes it, checked when it loads. `Scene::Spawn` makes copies.
class Template {
public:
    void Open(const Json& source, Content& content);

    /// The file's name; empty for a template defined in place.
    const std::string& FileName() const { return _fileName; }
    /// A copy that is in no scene and gets no callbacks, for reading what the template holds.
    const Object& Prototype() const;
    /// The prototype's `T`.
    template <class T>
    Ref<T> Get() const {
        return Prototype().Get<T>();
    }

    /// A new copy with all fields and references filled, in no scene yet.
    std::unique_ptr<Object> Build() const;

private:
    struct Part {
        const Registry::Entry<Component>* type;
        Json fields;
    };
    struct Node {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        Json components;
        Json children;
        std::vector<Part> parts;
        std::vector<Node> nodes;

        static void Describe(Schema<Node>& schema);
    };
    using Unread = std::vector<std::pair<Component*, const Json*>>;

    Node ReadNode(const Json& json) const;
    std::unique_ptr<Object> Build(Unread& unread) const;
    static std::unique_ptr<Object> BuildBare(const Node& node, Unread& unread);

    Content* _content = nullptr;
    std::string _fileName;
    Node _root;
    std::unique_ptr<Object> _prototype;
};

}  // namespace klomb
