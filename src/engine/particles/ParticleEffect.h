// Throws out small pictures that move, turn and fade. Lengths are in the node's space, and each pair of numbers is a
// range from which every particle draws its own value.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace cb {

class ParticleEffect : public Drawable {
public:
    static void Describe(Type<ParticleEffect>& a_type);

    // Starts a run, unless one is under way.
    void Play();
    // Starts a run from its beginning, with no particle left from the last.
    void Restart();
    // Those already thrown live out their lives.
    void Stop() { m_isEmitting = false; }
    void Clear() { m_particles.clear(); }
    void Emit(int a_count);

    bool IsEmitting() const { return m_isEmitting; }
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }
    size_t ParticleCount() const { return m_particles.size(); }

    void Simulate(float a_seconds);

    EDrawPass Pass() const override { return isDrawnByCanvas ? EDrawPass::None : EDrawPass::World; }
    void Draw(DrawList& a_list) override { DrawTinted(a_list, kWhite); }
    void DrawTinted(DrawList& a_list, Color a_tint) const;

    // A run
    bool playsOnEnable = true;
    bool loops = true;
    bool prewarms = false; // starts as if it had long been running
    float duration = 1;    // seconds
    int burst = 0;         // thrown at the start of each run
    float rate = 0;        // thrown each second
    float trailRate = 0;   // thrown for each unit of length that the node moves
    int maxParticles = 256;

    // A birth
    std::vector<std::shared_ptr<const Sprite>> sprites; // one is picked; with none, plain squares
    Vec2 area{0};                                       // the size of the box that they are born in
    float radius = 0;                                   // how far from there, along the way that they fly
    float direction = 90;
    float spread = 360; // degrees, around the direction
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{1}; // of the picture's longer side
    Vec2 rotation{0};
    Vec2 spin{0}; // degrees a second
    Color startColor = kWhite;
    std::vector<Color> palette; // one is picked, and multiplies the start colour

    // A life. The lists are spread evenly over it, and multiply the values of the birth.
    Vec2 gravity{0};
    float drag = 0; // how fast speed is lost, a second
    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife;
    std::vector<float> sizeOverLife;
    bool facesMotion = false;  // the picture's right side leads
    bool staysInWorld = false; // what is thrown does not follow the node
    EBlend blend = EBlend::Normal;

    bool isDrawnByCanvas = false; // set by the UI, which then calls DrawTinted in the effect's turn

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Affine birthplace; // the node's transform then, which is the space of those that stay in the world
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
        size_t sprite;
    };

    void Move(float a_seconds);
    void Run(float a_seconds);
    void Spawn(const Affine& a_birthplace);

    std::vector<Particle> m_particles;
    bool m_isEmitting = false;
    bool m_isStarting = false;
    float m_runTime = 0;
    float m_owed = 0; // the fraction of a particle carried over to the next frame
    Vec2 m_lastOrigin{0};
};

} // namespace cb
