/*
 * Keeps a node's local position, depth, rotation and scale, and works out its world transform from
 * them on demand. A setter only marks the world stale, and only when its value really changed;
 * RefreshWorld does the rebuilding, ancestors first. Children are not told when a parent moves:
 * they find out by comparing version numbers.
 */
#include "engine/scene/Node.h"

namespace cb {

void Node::SetPosition(Vec2 a_position)
{
    if (std::exchange(m_position, a_position) != a_position)
        MarkWorldStale();
}

void Node::SetZ(float a_z)
{
    if (std::exchange(m_z, a_z) != a_z)
        MarkWorldStale();
}

void Node::SetRotation(float a_degrees)
{
    if (std::exchange(m_rotation, a_degrees) != a_degrees)
        MarkWorldStale();
}

void Node::SetScale(Vec2 a_scale)
{
    if (std::exchange(m_scale, a_scale) != a_scale)
        MarkWorldStale();
}

void Node::ResetTransform()
{
    SetPosition(Vec2(0));
    SetZ(0);
    SetRotation(0);
    SetScale(Vec2(1));
}

void Node::SetWorldPosition(Vec2 a_position)
{
    SetPosition(m_parent ? m_parent->World().Inverse().Point(a_position) : a_position);
}

float Node::WorldRotation() const
{
    return m_rotation + (m_parent ? m_parent->WorldRotation() : 0);
}

void Node::SetWorldRotation(float a_degrees)
{
    // Under a parent turned by 30 degrees, a world rotation of 90 is stored as 60.
    SetRotation(a_degrees - (m_parent ? m_parent->WorldRotation() : 0));
}

Vec2 Node::WorldScale() const
{
    return m_parent ? m_scale * m_parent->WorldScale() : m_scale;
}

void Node::MarkWorldStale()
{
    m_worldIsStale = true;
    ++s_transformChanges;
}

// The parent's world is made sound first, and this one is worked out again only if its own transform or the parent's
// world changed since.
void Node::RefreshWorld() const
{
    if (m_parent) {
        m_parent->World();
        // Each rebuild takes a new number from a shared counter, so a child built against its
        // parent's version 7 that now finds 9 must rebuild too.
        m_worldIsStale |= m_parent->m_worldVersion != m_parentVersion;
    }
    if (m_worldIsStale) {
        m_world = Affine::From(m_position, m_rotation, m_scale);
        m_worldZ = m_z;
        if (m_parent) {
            m_world = m_parent->m_world * m_world;
            m_worldZ += m_parent->m_worldZ;
            m_parentVersion = m_parent->m_worldVersion;
        }
        m_worldVersion = ++s_lastWorldVersion;
        m_worldIsStale = false;
    }
    m_checkedAt = s_transformChanges;
}

} // namespace cb
