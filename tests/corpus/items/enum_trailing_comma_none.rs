enum NoTrailing { A, B, C }
