/*
 * Moves, spawns and draws the particles of one effect. Each frame LateUpdate calls Simulate, which
 * ages the living particles first and then, during a run, lets Run work out how many are due. Play
 * merely prepares a run; its burst and prewarming follow in the next Simulate. All births pass
 * through Spawn, which enforces maxParticles. Drawing changes no particle: it derives colour, size
 * and angle from the age and the values drawn at birth.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"

namespace cb {

namespace {

constexpr float kPrewarmStep = 0.05f;
constexpr float kMaxPrewarm = 30;

float Within(Vec2 a_range)
{
    return Random::Range(a_range.x, a_range.y);
}

// The value at a_progress of a list spread evenly from 0 to 1.
template <class T>
T Sample(const std::vector<T>& a_keys, float a_progress, const T& a_whenEmpty)
{
    if (a_keys.empty())
        return a_whenEmpty;
    // With three keys and a progress of 0.75, place is 1.5: halfway between the second and the
    // third. At 1 the index is the last key, and the min below keeps its neighbour in range.
    const float place = Clamp01(a_progress) * static_cast<float>(a_keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(a_keys[index], a_keys[std::min(index + 1, a_keys.size() - 1)], place - static_cast<float>(index));
}

} // namespace

// Registers the public settings except isDrawnByCanvas, which the UI sets while running.
void ParticleEffect::Describe(Type<ParticleEffect>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("playsOnEnable", &ParticleEffect::playsOnEnable);
    a_type.Field("loops", &ParticleEffect::loops);
    a_type.Field("prewarms", &ParticleEffect::prewarms);
    a_type.Field("duration", &ParticleEffect::duration);
    a_type.Field("burst", &ParticleEffect::burst);
    a_type.Field("rate", &ParticleEffect::rate);
    a_type.Field("trailRate", &ParticleEffect::trailRate);
    a_type.Field("maxParticles", &ParticleEffect::maxParticles);
    a_type.Field("sprites", &ParticleEffect::sprites);
    a_type.Field("area", &ParticleEffect::area);
    a_type.Field("radius", &ParticleEffect::radius);
    a_type.Field("direction", &ParticleEffect::direction);
    a_type.Field("spread", &ParticleEffect::spread);
    a_type.Field("lifetime", &ParticleEffect::lifetime);
    a_type.Field("speed", &ParticleEffect::speed);
    a_type.Field("size", &ParticleEffect::size);
    a_type.Field("rotation", &ParticleEffect::rotation);
    a_type.Field("spin", &ParticleEffect::spin);
    a_type.Field("startColor", &ParticleEffect::startColor);
    a_type.Field("palette", &ParticleEffect::palette);
    a_type.Field("gravity", &ParticleEffect::gravity);
    a_type.Field("drag", &ParticleEffect::drag);
    a_type.Field("colorOverLife", &ParticleEffect::colorOverLife);
    a_type.Field("alphaOverLife", &ParticleEffect::alphaOverLife);
    a_type.Field("sizeOverLife", &ParticleEffect::sizeOverLife);
    a_type.Field("facesMotion", &ParticleEffect::facesMotion);
    a_type.Field("staysInWorld", &ParticleEffect::staysInWorld);
    a_type.Field("blend", &ParticleEffect::blend);
    a_type.Action("Play", &ParticleEffect::Play);
    a_type.Action("Restart", &ParticleEffect::Restart);
    a_type.Action("Stop", &ParticleEffect::Stop);
    a_type.Action("Emit", &ParticleEffect::Emit);
}

// The first particles wait for the end of the frame, by when the caller has placed and coloured the effect.
void ParticleEffect::Play()
{
    if (m_isEmitting)
        return;
    m_isEmitting = true;
    m_isStarting = true;
    m_runTime = 0;
    m_owed = 0;
    // Room for the most that can be alive at once, so that a steady effect never allocates.
    const float peak = static_cast<float>(burst) + rate * lifetime.y + 2;
    // A burst of 10, a rate of 20 and a lifetime of up to 2 give 10 + 40 + 2 = 52. The bound at 0
    // keeps negative settings from turning into a huge size.
    m_particles.reserve(static_cast<size_t>(std::max(0.0f, std::min(static_cast<float>(maxParticles), peak))));
}

void ParticleEffect::Restart()
{
    Stop();
    Clear();
    Play();
}

void ParticleEffect::Emit(int a_count)
{
    // The cap saves pointless rounds for a huge count, as Spawn would refuse the rest. A negative
    // count does nothing.
    for (int i = 0; i < std::min(a_count, maxParticles); ++i)
        Spawn(GetNode().World());
}

void ParticleEffect::OnEnable()
{
    Drawable::OnEnable();
    if (playsOnEnable)
        Play();
}

void ParticleEffect::OnDisable()
{
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleEffect::LateUpdate()
{
    Simulate(Time::Delta());
}

void ParticleEffect::Simulate(float a_seconds)
{
    // Comes before the births, so that new particles are not aged by the frame in which they
    // appear, and before the check, so that thrown ones live on after Stop.
    Move(a_seconds);
    if (!m_isEmitting)
        return;
    if (std::exchange(m_isStarting, false)) {
        // Without this, the first Run would lay a trail from where the node was in an earlier run.
        m_lastOrigin = GetNode().WorldPosition();
        Emit(burst);
        // Plays through the longest lifetime in small steps, after which births and deaths
        // balance. A lifetime of up to 2 seconds takes about 40 steps; the limit of 30 seconds
        // bounds the work for long ones.
        for (float left = prewarms && loops ? std::min(lifetime.y, kMaxPrewarm) : 0; left > 0; left -= kPrewarmStep) {
            Move(kPrewarmStep);
            Run(kPrewarmStep);
        }
    }
    Run(a_seconds);
}

void ParticleEffect::Move(float a_seconds)
{
    if (m_particles.empty())
        return;
    // As an exponential, drag takes the same share of speed over a second whatever the frame rate:
    // a drag of 1 leaves about 37%.
    const float keptSpeed = std::exp(-drag * a_seconds);
    for (Particle& particle : m_particles) {
        particle.age += a_seconds;
        particle.velocity = (particle.velocity + gravity * a_seconds) * keptSpeed;
        particle.position += particle.velocity * a_seconds;
        particle.rotation += particle.spin * a_seconds;
    }
    std::erase_if(m_particles, [](const Particle& a_particle) { return a_particle.age >= a_particle.lifetime; });
}

void ParticleEffect::Run(float a_seconds)
{
    Affine birthplace = GetNode().World();
    const Vec2 from = std::exchange(m_lastOrigin, birthplace.origin);
    // A run that does not loop emits just for what is left of it: with a duration of 1, a run time
    // of 0.9 and a step of 0.25, that is 0.1 seconds.
    const float seconds = loops ? a_seconds : std::clamp(duration - m_runTime, 0.0f, a_seconds);
    m_owed += rate * seconds;
    // The way is measured in the node's space: a node scaled by 2 that moves 4 units in the world
    // has come 2.
    if (trailRate > 0)
        m_owed += trailRate * glm::length(birthplace.Inverse().Vector(m_lastOrigin - from));

    // They are spread along the way that the node has come, so that a fast one leaves no gaps.
    const float count = m_owed >= 1 ? std::min(std::floor(m_owed), static_cast<float>(maxParticles)) : 0;
    // An owed 2.5 gives two births and carries 0.5 over. What exceeds maxParticles is forgotten,
    // not made up for later. An infinite or undefined amount would never recover, so it is reset.
    m_owed = std::isfinite(m_owed) ? m_owed - std::floor(m_owed) : 0;
    // Four births lie at 1/4, 1/2, 3/4 and the end of the way; the start belongs to the previous
    // step.
    for (float born = 1; born <= count; ++born) {
        birthplace.origin = Lerp(from, m_lastOrigin, born / count);
        Spawn(birthplace);
    }

    m_runTime += a_seconds;
    if (m_runTime < duration)
        return;
    m_runTime = 0;
    if (loops)
        Emit(burst);
    else
        Stop();
}

void ParticleEffect::Spawn(const Affine& a_birthplace)
{
    // Compares signed with unsigned by value, so a negative maxParticles allows no births instead
    // of counting as a huge number.
    if (std::cmp_greater_equal(m_particles.size(), maxParticles))
        return;
    // The spread is the full width of the cone: 60 around 90 gives 60 to 120.
    const Vec2 heading = Direction(direction + Random::Range(-spread, spread) / 2);
    m_particles.push_back({
        .birthplace = a_birthplace,
        .position = area * Vec2(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) + heading * radius,
        .velocity = heading * Within(speed),
        .age = 0,
        .lifetime = Within(lifetime),
        .size = Within(size),
        .rotation = Within(rotation),
        .spin = Within(spin),
        .color = palette.empty() ? startColor : startColor * Random::Pick(palette),
        .sprite = static_cast<size_t>(Random::Integer(0, static_cast<int>(sprites.size()))),
    });
}

void ParticleEffect::DrawTinted(DrawList& a_list, Color a_tint) const
{
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.lifetime;
        Color color = particle.color * a_tint * Sample(colorOverLife, progress, kWhite);
        color.a *= Sample(alphaOverLife, progress, 1.0f);

        const float angle = particle.rotation + (facesMotion ? AngleOf(particle.velocity) : 0);
        const float side = particle.size * Sample(sizeOverLife, progress, 1.0f);
        // The stored transform also keeps the node's turn and scale at birth. Otherwise the
        // particles follow the node as it is now.
        const Affine transform = (staysInWorld ? particle.birthplace : GetNode().World()) *
                                 Affine::From(particle.position, angle, Vec2(side));
        const Paint paint{.color = color, .blend = blend};
        // The index dates from birth and the list may have changed since, so it is checked again;
        // no sprite means a plain square.
        if (const Sprite* sprite = particle.sprite < sprites.size() ? sprites[particle.sprite].get() : nullptr) {
            // Scaled so that the longer side is 1: a sprite of 200 by 100 becomes 1 by 0.5, which
            // the transform then enlarges to the particle's size.
            const Vec2 shape = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
            sprite->Draw(a_list, transform, sprite->AroundPivot(shape), paint);
        } else {
            a_list.AddRect(transform, Rect::FromCenter(Vec2(0), Vec2(1)), paint);
        }
    }
}

} // namespace cb
