/*
 * Turns packed content into node templates and data assets. For a template, BuildNode first
 * creates the whole tree with its components, noting each component's source fields; Build then
 * reads those fields and finally has each component check its content. A data asset is created
 * from its named type, filled in, and told that it has loaded.
 */
#include "engine/scene/TemplateReader.h"

#include <fmt/format.h>

namespace cb {
namespace {

bool NamesComponent(std::string_view a_key)
{
    return !a_key.empty() && a_key.front() >= 'A' && a_key.front() <= 'Z';
}

std::string NameOf(const Value& a_node)
{
    return a_node.Has("name") ? a_node["name"].AsString() : "Node";
}

// All nodes and components are made before any of their fields is read, so that references can point forwards.
class TemplateBuilder {
public:
    TemplateBuilder(const TypeRegistry& a_types, AssetResolver& a_assets) : m_context{a_types, a_assets} {}

    std::unique_ptr<Node> Build(const Value& a_source)
    {
        auto root = std::make_unique<Node>(NameOf(a_source));
        BuildNode(*root, a_source);
        // A component's field may refer to a node further down in the content, which exists by
        // now. The context's node is set anew for each component before its fields are read.
        for (const auto& [component, fields] : m_components) {
            m_context.node = &component->GetNode();
            component->Reflect().ReadFields(*fields, m_context);
        }
        // A separate pass, so that a check sees the fields of all the other components filled in
        // too.
        for (const auto& entry : m_components)
            RunLocated(*entry.second, [&] { entry.first->CheckContent(); });
        return root;
    }

private:
    void BuildNode(Node& a_node, const Value& a_source)
    {
        for (const auto& [key, value] : a_source.AsObject()) {
            // The capital decides alone: a misspelt "Positon" is reported as an unknown component,
            // "positon" as an unknown field.
            if (NamesComponent(key))
                AddComponent(a_node, key, value);
            else if (const BoundField field = a_node.Reflect().Field(key))
                field.Read(value, m_context);
            else if (key != "name" && key != "children")
                value.Fail(fmt::format("a node has no field \"{}\"", key));
        }
        // Children come after the node's own fields, wherever "children" stands in the map.
        for (const Value& child : a_source["children"].AsArray())
            BuildNode(a_node.CreateChild(NameOf(child)), child);
    }

    void AddComponent(Node& a_node, std::string_view a_typeName, const Value& a_fields)
    {
        const TypeInfo* type = m_context.types.Find(a_typeName);
        // A described type that can't be created as a component, such as an asset, fails like an
        // unknown name.
        if (!type || !type->createComponent)
            a_fields.Fail(fmt::format("unknown component \"{}\"", a_typeName));
        // Keeps a pointer into the source, which must stay unchanged until Build has read the
        // fields.
        m_components.emplace_back(&a_node.Add(*type), &a_fields);
    }

    ReadContext m_context;
    std::vector<std::pair<Component*, const Value*>> m_components;
};

} // namespace

std::shared_ptr<NodeTemplate> ReadTemplate(const Value& a_source, const TypeRegistry& a_types, AssetResolver& a_assets)
{
    return std::make_shared<NodeTemplate>(TemplateBuilder(a_types, a_assets).Build(a_source));
}

std::shared_ptr<Asset> ReadDataAsset(const Value& a_source, const TypeRegistry& a_types, AssetResolver& a_assets)
{
    const Value& typeName = a_source.At("type");
    const TypeInfo* type = a_types.Find(typeName.AsString());
    if (!type || !type->createAsset)
        typeName.Fail(fmt::format("unknown asset type \"{}\"", typeName.AsString()));

    // The source is const, so "type" is taken out of a copy, leaving only the asset's fields.
    Value fields = a_source;
    fields.Remove("type");
    const std::shared_ptr<Asset> asset = type->createAsset();
    ReadContext context{a_types, a_assets};
    // The cast to void* yields the address of the complete object, which the field readers cast
    // back to the asset's own type.
    Described{type, dynamic_cast<void*>(asset.get())}.ReadFields(fields, context);
    RunLocated(a_source, [&] { asset->OnLoaded(); });
    return asset;
}

} // namespace cb
