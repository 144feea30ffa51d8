pub struct SpawnBatch<I>(pub I)
where
    I: IntoIterator,
    I::Item: Bundle;
