#pragma once

#include "shop/treatments/TreatmentServer.h"

/// The beauty bed. The customer lies under a blanket for a facial.
class MeiRongServer : public TreatmentServer {
public:
    MeiRongServer() : TreatmentServer(10) {}
    void SetLevel(Service& seat, int level) override;

private:
    void Settle(Tourist& guest, Service& seat) override;
    void Release(Tourist& guest, Service& seat) override;
    void invokeShowBlanket();
};

/// The nail table. Its manicurist is there even before it is bought.
class NailArtServer : public TreatmentServer {
public:
    NailArtServer() : TreatmentServer(4) {}

private:
    void Settle(Tourist& guest, Service& seat) override;
};

/// The tub, in which the customer soaks alone.
class SPAServer : public TreatmentServer {
public:
    SPAServer() : TreatmentServer(10) {}

private:
    void Settle(Tourist& guest, Service& seat) override;
    void Release(Tourist& guest, Service& seat) override;
};

/// The foot massage, in a reclining chair.
class zuliaoServer : public TreatmentServer {
public:
    zuliaoServer() : TreatmentServer(4) {}
    void SetLevel(Service& seat, int level) override;

private:
    void Settle(Tourist& guest, Service& seat) override;
};
