/*
 * Reads a JSON tree into nodes once, then builds object trees from them as often as asked.
 * Building takes two passes: BuildBare makes the objects and components and lists each component
 * with its unread JSON, then Build fills the fields. Open does this for the prototype and
 * validates it, and must come before Build and Prototype.
 */
#include "engine/scene/template.h"

#include "engine/content/merge.h"

namespace klomb {

// `parts` and `nodes` are not fields: ReadNode derives them from `components` and `children`,
// which stay raw JSON.
void Template::Node::Describe(Schema<Node>& schema) {
    schema.Field("name", &Node::name);
    schema.Field("tag", &Node::tag);
    schema.Field("layer", &Node::layer);
    schema.Field("active", &Node::active);
    schema.Field("position", &Node::position);
    schema.Field("rotation", &Node::rotation);
    schema.Field("scale", &Node::scale);
    schema.Field("components", &Node::components);
    schema.Field("children", &Node::children);
}

void Template::Open(const Json& source, Content& content) {
    _content = &content;
    if (source.IsString()) _fileName = source.AsString();
    _root = ReadNode(content.Definition(source));

    Unread written;
    _prototype = Build(written);
    // Validation waits until the fields of the whole tree are read, so a component can look at the
    // others too.
    for (const auto& [component, fields] : written) {
        component->Validate(*fields, Reader{content, &component->Owner()});
    }
}

const Object& Template::Prototype() const {
    // Open sets the prototype only once it is built, so a template that asks for itself while its
    // fields are read ends here.
    if (!_prototype) throw DataError(_fileName + ".json: it needs itself in order to load");
    return *_prototype;
}

std::unique_ptr<Object> Template::Build() const {
    Unread unread;
    return Build(unread);
}

Template::Node Template::ReadNode(const Json& json) const {
    Node node;
    Read(json, node, Reader{*_content});
    if (!node.components.IsNull()) {
        for (const auto& [type, fields] : node.components.AsObject()) {
            // A type whose value is null adds no component.
            if (fields.IsNull()) continue;
            node.parts.push_back({&_content->Types().Find<Component>(type, fields), fields});
        }
    }
    if (!node.children.IsNull()) {
        for (const Json& child : Flatten(node.children)) node.nodes.push_back(ReadNode(child));
    }
    return node;
}

std::unique_ptr<Object> Template::Build(Unread& unread) const {
    // Fields are read once the whole tree stands, so that a path may point anywhere in it.
    std::unique_ptr<Object> root = BuildBare(_root, unread);
    for (const auto& [component, fields] : unread) {
        component->Type().ReadFields(component, *fields, Reader{*_content, &component->Owner()});
    }
    return root;
}

std::unique_ptr<Object> Template::BuildBare(const Node& node, Unread& unread) {
    auto object = std::make_unique<Object>();
    object->name = node.name;
    object->tag = node.tag;
    object->layer = node.layer;
    object->_switchedOn = node.active;
    object->_localPosition = node.position;
    object->_localRotation = node.rotation;
    object->_localScale = node.scale;
    for (const Part& part : node.parts) {
        // The pointer refers to the node's own JSON, so the nodes must stay unchanged until the
        // fields are read.
        unread.emplace_back(&object->Attach(part.type->make()), &part.fields);
    }
    for (const Node& child : node.nodes) object->Adopt(BuildBare(child, unread));
    return object;
}

}  // namespace klomb
