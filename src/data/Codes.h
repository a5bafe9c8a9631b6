#pragma once

// The numbers by which the tables name things that the code knows about.

/// The meaning of every `CurrencyType`, `RewardType`, `UnlockCostType` and `type`.
struct CurrencyCode {
    enum : int { Silver, Gold, Prestige };
};

/// What a daily task counts: its `TargetType`.
struct DailyTarget {
    enum : int {
        TaskClaimed,
        Garbage,
        Video,
        Gangster,
        Thief,
        Silver,
        PromotionTap,
        Haircut,
        HaircutOfGroup,
        Prayer,
        Production,
    };
};

/// The achievement groups that count events.
struct AchieveGroup {
    enum : int {
        Silver = 100,
        Prestige = 200,
        Decorations = 300,
        Customers = 400,
        HairStyles = 500,
        Thieves = 600,
        Garbage = 700,
        Gangsters = 900,
        Videos = 1000,
        PromotionTaps = 1100,
        Haircuts = 1200,
        Products = 1400,
        Prayers = 1500,
    };
};

/// The rows of the `UnlockFunc` table that the code asks for by ID.
struct UnlockFuncId {
    enum : int { BackYard = 0 };
};

/// The groups of the `Advertising` table, under the names of their icons.
struct OfferGroup {
    enum : int {
        MuchRich = 100,  // A gift of silver.
        XianShi = 200,   // Extra customers.
        GaoFeng = 300,   // Haircuts pay more.
        MeiRong = 400,   // Extra customers.
        FangSong = 500,  // Treatments pay more.
        WuWei = 600,     // The dessert bar and the shoe shine pay more.
    };
};

/// The groups of the comment table that belong to no decoration. A decoration is commented on under its own group, and
/// the haircut chairs all under that of the last of them.
struct CommentGroup {
    enum : int {
        Opening = 1,
        Thief,
        Gangster,
        Billionaire,
        Investor,
        Garbage,
        Master,
        MasterDances,
        FullTips = 10,
        NewHairStyle = 29,
        Chairs = 600,
    };
};

/// Every group above but the chairs', which is a decoration's.
inline constexpr int kEventCommentGroups[] = {
    CommentGroup::Opening,  CommentGroup::Thief,        CommentGroup::Gangster, CommentGroup::Billionaire,
    CommentGroup::Investor, CommentGroup::Garbage,      CommentGroup::Master,   CommentGroup::MasterDances,
    CommentGroup::FullTips, CommentGroup::NewHairStyle,
};

/// The decorations that the rules single out.
struct AdornGroups {
    enum : int {
        SecondChair = 200,
        ThirdChair = 300,  // It unlocks the promotion video.
        TipDesk = 800,
        FirstInYard = 2500,  // From here on they wait for the back yard.
        Shelf = 2600,
        TonicStill = 2700,
        WigLoom = 2800,
        HairPlanter = 2900,
        PotionKettle = 3000,
        LastInYard = 3400,
    };
};

/// The members of staff that the rules single out.
struct StaffGroups {
    enum : int {
        Waiter = 300,
        LastInShop = 600,  // Those after it, but for the director, wait for the back yard.
        Director = 1000,   // The one behind a reward video.
    };
};

/// The kinds of product begin at these groups; those below are for the shelf.
struct ProductGroups {
    enum : int {
        FirstSpeedUp = 1000,
        Skates = 1004,  // The one speed-up that is for the postman.
        FirstMoney = 2000,
    };
};

/// What the postman brings back: a `Letter`'s `Type`.
struct LetterType {
    enum : int { Delivery, Story, SecretBook };
};

/// The steps of the tutorial, which are saved as "GUIDE". docs/glossary.md says what each waits for.
struct TutorialStep {
    enum : int {
        Greeting,
        OpenDecor,
        PickChair,
        BuyChair,
        AwaitCustomer,
        CustomerGreeted,
        TapBubble,
        TakeCoin,
        CoinTaken,
        TalkOfSkill,
        PointAtStyles,
        OpenStyles,
        ResearchStyle,
        StyleResearched,
        CloseStyles,
        TalkOfGuests,
        TalkOfFlyers,
        TapPromotion,
        Farewell,
        Completed,
    };
};

/// Below this prestige the daily tasks count nothing, and their tab is locked.
inline constexpr int kDailyTaskPrestige = 35;

/// The kinds of main task, known to the windows as `MainTaskPanel::TaskType`.
enum class MainTaskType {
    MIN,
    A,  // A decoration's level.
    B,  // A hair style's level.
    C,  // Taps on the promotion.
    D,  // An employee's level.
    E,  // Promotion videos.
    F,  // Reward videos.
    G,  // Unlocking the back yard.
};
