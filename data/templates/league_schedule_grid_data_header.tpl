<table class="grid">
