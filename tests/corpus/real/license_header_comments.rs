// Copyright 2020 The Authors.
// SPDX-License-Identifier: MIT OR Apache-2.0

/* header */
pub struct A; // trailing