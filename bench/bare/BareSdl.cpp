// bare_sdl: the floor story_bench holds the game's window to. A program that
// does what the game's first screen needs with nothing but SDL2, SDL2_image
// and SDL2_mixer, in the plainest order: opens a GL window (the renderer the
// game asks for, vsync on), starts the music, decodes the screen's pictures
// (on as many threads as the engine decodes on), uploads them and draws the
// screen's frame as the game drew it: the same quads of the same pictures,
// filtered, one SDL_RenderGeometry per run of a picture and blend.
//
//   bare_sdl startup FRAME_FILE MUSIC           prints "frame NS" when the first frame is presented
//   bare_sdl idle FRAME_FILE MUSIC SECONDS FPS  then draws the frame FPS times a second, sleeping between
//
// NS is the steady clock in nanoseconds (the same clock the bench and the game read). The frame
// file is written by story_bench (WindowRuns.cpp): "pictures N", N paths, "quads M", then per quad
// the picture's index, its blend (0 normal, 1 additive), four corners "x y u v" (top left, top
// right, bottom left, bottom right, window pixels) and its colour "r g b a".

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Quad {
    int picture = 0;
    int blend = 0;
    SDL_Vertex corners[4];
};

struct Frame {
    std::vector<std::string> pictures;
    std::vector<Quad> quads;
};

bool readFrame(const char* path, Frame& f) {
    std::ifstream in(path);
    std::string word;
    size_t n = 0;
    if (!(in >> word >> n) || word != "pictures") return false;
    f.pictures.resize(n);
    for (std::string& p : f.pictures) in >> p;
    if (!(in >> word >> n) || word != "quads") return false;
    f.quads.resize(n);
    for (Quad& q : f.quads) {
        in >> q.picture >> q.blend;
        for (SDL_Vertex& v : q.corners) in >> v.position.x >> v.position.y >> v.tex_coord.x >> v.tex_coord.y;
        int r, g, b, a;
        in >> r >> g >> b >> a;
        for (SDL_Vertex& v : q.corners) v.color = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
    }
    return bool(in);
}

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Decodes every picture, on up to 8 threads as the engine does.
std::vector<SDL_Surface*> decode(const std::vector<std::string>& paths) {
    std::vector<SDL_Surface*> out(paths.size(), nullptr);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < paths.size();) out[i] = IMG_Load(paths[i].c_str());
    };
    unsigned threads = std::min<unsigned>({8u, std::max(1u, std::thread::hardware_concurrency()),
                                           unsigned(std::max<size_t>(1, paths.size()))});
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return out;
}

void draw(SDL_Renderer* r, const Frame& f, const std::vector<SDL_Texture*>& textures) {
    static std::vector<SDL_Vertex> vertices;
    static std::vector<int> indices;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    int run = -1, runBlend = -1;
    auto flush = [&] {
        if (vertices.empty()) return;
        size_t quads = vertices.size() / 4;
        while (indices.size() < quads * 6) {
            int b = int(indices.size() / 6 * 4);
            for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(b + k);
        }
        SDL_Texture* t = textures[size_t(run)];
        SDL_SetTextureBlendMode(t, runBlend ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, t, vertices.data(), int(vertices.size()), indices.data(), int(quads * 6));
        vertices.clear();
    };
    for (const Quad& q : f.quads) {
        if (q.picture < 0 || size_t(q.picture) >= textures.size() || !textures[size_t(q.picture)]) continue;
        if (q.picture != run || q.blend != runBlend) {
            flush();
            run = q.picture;
            runBlend = q.blend;
        }
        vertices.insert(vertices.end(), q.corners, q.corners + 4);
    }
    flush();
    SDL_RenderPresent(r);
}

}  // namespace

int main(int argc, char** argv) {
    bool idle = argc >= 6 && !std::strcmp(argv[1], "idle");
    if (!(idle || (argc >= 4 && !std::strcmp(argv[1], "startup")))) {
        std::fprintf(stderr, "usage: bare_sdl startup FRAME_FILE MUSIC | idle FRAME_FILE MUSIC SECONDS FPS\n");
        return 2;
    }
    Frame frame;
    if (!readFrame(argv[2], frame)) {
        std::fprintf(stderr, "bare_sdl: cannot read %s\n", argv[2]);
        return 2;
    }
    // What each step took, for the bench's notes: "steps: NAME NS ..." on standard error.
    std::string steps = "steps:";
    auto mark = [&steps](const char* step) { steps += std::string(" ") + step + " " + std::to_string(nowNs()); };
    mark("main");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    mark("sdl");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    mark("window");
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                             : nullptr;
    if (!r) return 1;
    mark("display");
    Mix_Init(MIX_INIT_MP3);
    Mix_Music* music = nullptr;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0 && (music = Mix_LoadMUS(argv[3])))
        Mix_PlayMusic(music, -1);
    mark("music");
    std::vector<SDL_Surface*> surfaces = decode(frame.pictures);
    mark("decoded");
    std::vector<SDL_Texture*> textures;
    for (SDL_Surface* s : surfaces) {
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
        // Filtered, as the game draws them (SDL's default is the nearest pixel, cheaper and uglier).
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
        if (s) SDL_FreeSurface(s);
    }
    mark("uploaded");
    draw(r, frame, textures);
    long long presented = nowNs();
    mark("presented");
    std::fprintf(stderr, "%s\n", steps.c_str());
    std::printf("frame %lld\n", presented);
    std::fflush(stdout);

    if (idle) {
        const double seconds = std::atof(argv[4]), fps = std::atof(argv[5]);
        const long long start = nowNs(), step = fps > 0 ? (long long)(1e9 / fps) : 1000000000LL;
        long long next = start + step;
        while (nowNs() - start < (long long)(seconds * 1e9)) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            long long now = nowNs();
            if (now >= next) {
                draw(r, frame, textures);
                next += step;
            } else {
                SDL_Delay(Uint32(std::max(1LL, (next - now) / 1000000)));
            }
        }
    }
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
    if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
