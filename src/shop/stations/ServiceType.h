#pragma once

/// The kinds of station. `ZuLiao` is the foot massage and `Zhanjia` the product shelf.
enum class ServiceType { Barber, SPA, ZuLiao, Dessert, ShoeShine, Facial, NailArt, NoContent, Zhanjia };

/// What a seat is doing. It is in `Wait` from being booked until the work begins.
enum class ServiceState { Locked, Idle, Wait, Work };
